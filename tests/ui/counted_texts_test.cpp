// Every text with a count says it in words that agree with the number, in
// Czech (1 / 2–4 / 5 and more) and in English (1 / more), through %n and the
// plural forms of the translations: "1 bod", "2 body", "5 bodů".

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <set>
#include <string>
#include <vector>

#include "app/language.h"

namespace {

// One message element of a .ts file. The context and source together are the key by which a text
// is looked up, since the same source may stand in several contexts.
struct Message {
    std::string context;
    QString source;
    bool counted = false;
    QStringList translations; // the translation, or each plural form
};

std::vector<Message> messagesOf(const char* file)
{
    QFile ts(QString::fromUtf8(KOLVANA_TRANSLATIONS) + QLatin1Char('/') + QLatin1String(file));
    // An EXPECT, because an ASSERT can't be used in a function that returns a value. If the file
    // does not open, the test is marked failed and reading goes on without it.
    EXPECT_TRUE(ts.open(QIODevice::ReadOnly)) << file;
    QXmlStreamReader xml(&ts);
    std::vector<Message> found;
    std::string context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText().toStdString();
        } else if (xml.name() == QLatin1String("message")) {
            // The message is entered as soon as its start tag is seen, with only the context and
            // the numerus attribute known. Source, translation and numerusform use found.back(),
            // so they must come inside a message.
            found.push_back(
                {context, {}, xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes"), {}});
        } else if (xml.name() == QLatin1String("source")) {
            found.back().source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            // In a counted message the translation element holds numerusform elements, not plain
            // text. readElementText reports an error on a child element by default, so the
            // translation is passed over here and each form is read in its own branch.
            if (!found.back().counted)
                found.back().translations << xml.readElementText();
        } else if (xml.name() == QLatin1String("numerusform")) {
            found.back().translations << xml.readElementText();
        }
    }
    // The loop also ends when the XML is broken, as atEnd() is true after an error. Without this
    // check a file cut short would give a shorter list, and the tests would pass on the messages
    // read so far.
    EXPECT_FALSE(xml.hasError()) << file << ": " << xml.errorString().toStdString();
    return found;
}

} // namespace

// A number put in by %1 … %9 never stands right before a word that must
// agree with it ("%1 bodů", "%3 points", "%2 trestné"): such a text takes
// its count as %n, or says "body: %1".
TEST(CountedTexts, NoPlaceholderStandsBeforeACountedWord)
{
    // The counted words of the game, as they begin, in either language.
    static const QStringList counted = {
        // Czech
        QStringLiteral("bod"), QStringLiteral("b\\."), QStringLiteral("jízd"), QStringLiteral("cestující"),
        QStringLiteral("minut"), QStringLiteral("sekund"), QStringLiteral("vteřin"), QStringLiteral("hodin"),
        QStringLiteral("osob"), QStringLiteral("stanic"), QStringLiteral("míst"), QStringLiteral("sedadl"),
        QStringLiteral("doklad"), QStringLiteral("korun"), QStringLiteral("lin"), QStringLiteral("trestn"),
        QStringLiteral("neplatn"), QStringLiteral("platn"), QStringLiteral("získan"), QStringLiteral("nezískan"),
        QStringLiteral("prodan"), QStringLiteral("zkontrolovan"), QStringLiteral("dalš"),
        // English
        QStringLiteral("point"), QStringLiteral("pts?\\b"), QStringLiteral("ticket"), QStringLiteral("passenger"),
        QStringLiteral("minute"), QStringLiteral("second"), QStringLiteral("hour"), QStringLiteral("person"),
        QStringLiteral("people"), QStringLiteral("ride"), QStringLiteral("station"), QStringLiteral("seat"),
        QStringLiteral("line"), QStringLiteral("penalty"), QStringLiteral("invalid"), QStringLiteral("valid"),
        QStringLiteral("more"), QStringLiteral("missed"), QStringLiteral("sold"), QStringLiteral("checked")};
    // Matches a placeholder %1 to %99, also as %L1, then at least one plain or no-break space,
    // then the start of a counted word. The words are beginnings, so "bod" finds "body" and "bodů"
    // alike; only "pts?" is closed by a word boundary. The words are joined by bars into the group
    // at the end. %n never matches, since a digit is required. The Unicode option makes the word
    // boundary and the letter classes know Czech letters.
    const QRegularExpression beforeCounted(QStringLiteral("%L?[1-9][0-9]?[ \\x{00A0}]+(%1)").arg(counted.join(u'|')),
                                           QRegularExpression::CaseInsensitiveOption
                                               | QRegularExpression::UseUnicodePropertiesOption);
    // The rule's own test: these are what it must find, and must let be.
    for (const char* wrong : {"o %1 bodů horší", "%3 points, %4 penalty points", "%1 (%2 pts missed)", "%2 jízdenky"})
        EXPECT_TRUE(QString::fromUtf8(wrong).contains(beforeCounted)) << wrong;
    // These stay clear for different reasons: %n has no digit, a comma after %3 breaks the run of
    // spaces, and "min" is too short for "minut". In the wrong list, "%1 (%2 pts missed)" is
    // caught at %2, not at %1, where a bracket follows the space.
    for (const char* right :
         {"o %n bodů horší", "body: %3, trestné body: %4", "%1 km", "%1 Kč", "%1 a %2", "%2 h %3 min"})
        EXPECT_FALSE(QString::fromUtf8(right).contains(beforeCounted)) << right;

    for (const char* file : {"kolvana_en.ts", "kolvana_cs.ts", "prototype_en.ts"}) {
        for (const Message& m : messagesOf(file)) {
            // The source text is checked along with its translations, and each plural form on its
            // own, so one bad form among good ones is found.
            for (const QString& text : QStringList(m.source) + m.translations) {
                const QRegularExpressionMatch found = beforeCounted.match(text);
                // The message shows the matched piece as well as the whole text, as a long text
                // may hold several placeholders.
                EXPECT_FALSE(found.hasMatch()) << file << ", " << m.context << ": “" << found.captured().toStdString()
                                               << "” in “" << text.toStdString() << "”: count it with %n";
            }
        }
    }
}

// Each counted text read for 0, 1, 2, 5 and 21 in both languages, as the
// built translations say it.
TEST(CountedTexts, EveryCountedTextInBothLanguages)
{
    // One row of the table: the key of a text and what it must read for each count. The position
    // in the lists ties a text to its count, so the five entries must keep the order 0, 1, 2, 5,
    // 21.
    struct Forms {
        const char* context;
        // Must equal the source in the .ts files to the character, no-break spaces and leading
        // spaces included, because it is both the lookup key and the key checked against the files
        // below.
        const char* source;
        // For 0, 1, 2, 5 and 21.
        std::vector<const char*> czech;
        // English has two forms, so 0, 2, 5 and 21 read alike and only 1 differs.
        std::vector<const char*> english;
    };
    const std::vector<Forms> table = {
        {"career::Goal",
         "Prodejte %n jízdenky bez chyby.",
         {"Prodejte 0 jízdenek bez chyby.", "Prodejte 1 jízdenku bez chyby.", "Prodejte 2 jízdenky bez chyby.",
          "Prodejte 5 jízdenek bez chyby.", "Prodejte 21 jízdenek bez chyby."},
         {"Sell 0 tickets without a mistake.", "Sell 1 ticket without a mistake.", "Sell 2 tickets without a mistake.",
          "Sell 5 tickets without a mistake.", "Sell 21 tickets without a mistake."}},
        {"career::Goal",
         "Posuďte správně %n jízdenek.",
         {"Posuďte správně 0 jízdenek.", "Posuďte správně 1 jízdenku.", "Posuďte správně 2 jízdenky.",
          "Posuďte správně 5 jízdenek.", "Posuďte správně 21 jízdenek."},
         {"Judge 0 tickets correctly.", "Judge 1 ticket correctly.", "Judge 2 tickets correctly.",
          "Judge 5 tickets correctly.", "Judge 21 tickets correctly."}},
        {"career::Goal",
         "Odhalte %n neplatné jízdenky.",
         {"Odhalte 0 neplatných jízdenek.", "Odhalte 1 neplatnou jízdenku.", "Odhalte 2 neplatné jízdenky.",
          "Odhalte 5 neplatných jízdenek.", "Odhalte 21 neplatných jízdenek."},
         {"Catch 0 invalid tickets.", "Catch 1 invalid ticket.", "Catch 2 invalid tickets.", "Catch 5 invalid tickets.",
          "Catch 21 invalid tickets."}},
        {"passengers::Sale",
         "Cestující chtěl jízdenku pro %n osob.",
         {"Cestující chtěl jízdenku pro 0 osob.", "Cestující chtěl jízdenku pro 1 osobu.",
          "Cestující chtěl jízdenku pro 2 osoby.", "Cestující chtěl jízdenku pro 5 osob.",
          "Cestující chtěl jízdenku pro 21 osob."},
         {"The passenger wanted a ticket for 0 people.", "The passenger wanted a ticket for 1 person.",
          "The passenger wanted a ticket for 2 people.", "The passenger wanted a ticket for 5 people.",
          "The passenger wanted a ticket for 21 people."}},
        {"play::Card",
         "Ohlaste pohotovost do %n\u00A0s.",
         {"Ohlaste pohotovost do 0\u00A0s.", "Ohlaste pohotovost do 1\u00A0s.", "Ohlaste pohotovost do 2\u00A0s.",
          "Ohlaste pohotovost do 5\u00A0s.", "Ohlaste pohotovost do 21\u00A0s."},
         {"Report “Ready to depart” within 0\u00A0s.", "Report “Ready to depart” within 1\u00A0s.",
          "Report “Ready to depart” within 2\u00A0s.", "Report “Ready to depart” within 5\u00A0s.",
          "Report “Ready to depart” within 21\u00A0s."}},
        {"play::Card",
         "Minulá jízda: %n neplatných jízdenek ušlo kontrole.",
         {"Minulá jízda: 0 neplatných jízdenek ušlo kontrole.", "Minulá jízda: 1 neplatná jízdenka ušla kontrole.",
          "Minulá jízda: 2 neplatné jízdenky ušly kontrole.", "Minulá jízda: 5 neplatných jízdenek ušlo kontrole.",
          "Minulá jízda: 21 neplatných jízdenek ušlo kontrole."},
         {"Last ride: 0 invalid tickets went unchecked.", "Last ride: 1 invalid ticket went unchecked.",
          "Last ride: 2 invalid tickets went unchecked.", "Last ride: 5 invalid tickets went unchecked.",
          "Last ride: 21 invalid tickets went unchecked."}},
        {"play::Card",
         "Zpoždění: +%n\u00A0min",
         {"Zpoždění: +0\u00A0min", "Zpoždění: +1\u00A0min", "Zpoždění: +2\u00A0min", "Zpoždění: +5\u00A0min",
          "Zpoždění: +21\u00A0min"},
         {"Delay: +0\u00A0min", "Delay: +1\u00A0min", "Delay: +2\u00A0min", "Delay: +5\u00A0min",
          "Delay: +21\u00A0min"}},
        {"play::Card",
         "(za\u00A0%n\u00A0min)",
         {"(za\u00A00\u00A0min)", "(za\u00A01\u00A0min)", "(za\u00A02\u00A0min)", "(za\u00A05\u00A0min)",
          "(za\u00A021\u00A0min)"},
         {"(in\u00A00\u00A0min)", "(in\u00A01\u00A0min)", "(in\u00A02\u00A0min)", "(in\u00A05\u00A0min)",
          "(in\u00A021\u00A0min)"}},
        {"play::Card",
         "Ještě %n cestujících čeká na jízdenku.",
         {"Ještě 0 cestujících čeká na jízdenku.", "Ještě 1 cestující čeká na jízdenku.",
          "Ještě 2 cestující čekají na jízdenku.", "Ještě 5 cestujících čeká na jízdenku.",
          "Ještě 21 cestujících čeká na jízdenku."},
         {"0 more passengers are waiting for a ticket.", "1 more passenger is waiting for a ticket.",
          "2 more passengers are waiting for a ticket.", "5 more passengers are waiting for a ticket.",
          "21 more passengers are waiting for a ticket."}},
        {"play::Card",
         "Na místech %1.",
         {"Na místech %1.", "Na místě %1.", "Na místech %1.", "Na místech %1.", "Na místech %1."},
         {"Seats %1.", "Seat %1.", "Seats %1.", "Seats %1.", "Seats %1."}},
        {"play::Card",
         "Na místech %1 … čeká %n cestujících bez jízdenky.",
         {"Na místech %1 … čeká 0 cestujících bez jízdenky.", "Na místě %1 … čeká 1 cestující bez jízdenky.",
          "Na místech %1 … čekají 2 cestující bez jízdenky.", "Na místech %1 … čeká 5 cestujících bez jízdenky.",
          "Na místech %1 … čeká 21 cestujících bez jízdenky."},
         {"0 passengers without a ticket are waiting in seats %1 …",
          "1 passenger without a ticket is waiting in seat %1 …",
          "2 passengers without a ticket are waiting in seats %1 …",
          "5 passengers without a ticket are waiting in seats %1 …",
          "21 passengers without a ticket are waiting in seats %1 …"}},
        {"play::Card",
         "Na místech %1 čeká %n cestujících bez jízdenky.",
         {"Na místech %1 čeká 0 cestujících bez jízdenky.", "Na místě %1 čeká 1 cestující bez jízdenky.",
          "Na místech %1 čekají 2 cestující bez jízdenky.", "Na místech %1 čeká 5 cestujících bez jízdenky.",
          "Na místech %1 čeká 21 cestujících bez jízdenky."},
         {"0 passengers without a ticket are waiting in seats %1.",
          "1 passenger without a ticket is waiting in seat %1.",
          "2 passengers without a ticket are waiting in seats %1.",
          "5 passengers without a ticket are waiting in seats %1.",
          "21 passengers without a ticket are waiting in seats %1."}},
        {"journal::RideSummary",
         "%n (−%n b.)",
         {"0 (−0 b.)", "1 (−1 b.)", "2 (−2 b.)", "5 (−5 b.)", "21 (−21 b.)"},
         {"0 (−0 pts)", "1 (−1 pt)", "2 (−2 pts)", "5 (−5 pts)", "21 (−21 pts)"}},
        {"journal::RideSummary",
         "%n (nezískané body: %n)",
         {"0 (nezískané body: 0)", "1 (nezískané body: 1)", "2 (nezískané body: 2)", "5 (nezískané body: 5)",
          "21 (nezískané body: 21)"},
         {"0 (0 points missed)", "1 (1 point missed)", "2 (2 points missed)", "5 (5 points missed)",
          "21 (21 points missed)"}},
        {"journal::RideSummary",
         " Tentokrát je výsledek o %n bodů horší.",
         {" Tentokrát je výsledek o 0 bodů horší.", " Tentokrát je výsledek o 1 bod horší.",
          " Tentokrát je výsledek o 2 body horší.", " Tentokrát je výsledek o 5 bodů horší.",
          " Tentokrát je výsledek o 21 bodů horší."},
         {" This ride scored 0 points fewer.", " This ride scored 1 point fewer.", " This ride scored 2 points fewer.",
          " This ride scored 5 points fewer.", " This ride scored 21 points fewer."}},
    };
    // 0 and 21 are the counts a simple rule gets wrong: 0 is not singular in either language, and
    // 21 ends in 1 but takes the plural form of 5.
    const int counts[] = {0, 1, 2, 5, 21};
    for (const app::Language language : {app::Language::Czech, app::Language::English}) {
        // Made anew for each language and alive for one pass of the loop, so the lookups below are
        // made while its words are installed.
        const app::Translations words(language);
        words.install();
        for (const Forms& f : table) {
            const auto& expected = language == app::Language::Czech ? f.czech : f.english;
            // The loop below runs over the expected texts and indexes counts with the same number,
            // so a longer row would read past its end and a shorter one would leave counts
            // untested. A failure here leaves the whole test, the check for unlisted texts
            // included.
            ASSERT_EQ(expected.size(), std::size(counts)) << f.source;
            // When no translation is found, translate returns the source with %n filled in. A
            // missing Czech entry therefore still shows up where the form differs: "Posuďte
            // správně %n jízdenek." would read "1 jízdenek" instead of "1 jízdenku".
            for (std::size_t i = 0; i < expected.size(); ++i)
                EXPECT_EQ(QCoreApplication::translate(f.context, f.source, nullptr, counts[i]).toStdString(),
                          expected[i])
                    << f.context << ": " << f.source << ", " << counts[i];
        }
    }
    // Every counted text of the game is in the table: a new one brings its
    // forms here.
    std::set<std::pair<std::string, std::string>> listed;
    // The key is the pair, so the same source in another context needs a row of its own.
    for (const Forms& f : table)
        listed.insert({f.context, f.source});
    for (const char* file : {"kolvana_en.ts", "kolvana_cs.ts"}) {
        // This looks from the files to the table: a counted message without a row fails, in
        // whichever of the two files it stands. Messages not marked as counted need no row, and
        // prototype_en.ts is not asked for any.
        for (const Message& m : messagesOf(file)) {
            if (m.counted) {
                EXPECT_TRUE(listed.count({m.context, m.source.toStdString()}))
                    << file << ": " << m.context << ": " << m.source.toStdString() << " has no row";
            }
        }
    }
}
