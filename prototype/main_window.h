#pragma once

#include <QWidget>
#include <memory>

class QLabel;
class QPushButton;

namespace forms {
class TabStrip;
}

namespace proto {

class Rules;
class PlanPage;

// The mock-up's one window (Form1): the game's frame around a ticket and a
// coach plan. It composes the parts, turns clicks into calls on the rules
// and shows their state after every event.
class MainWindow : public QWidget {
public:
    explicit MainWindow(Rules& rules);
    ~MainWindow() override;

    // Shows the state of the rules in every control.
    void refresh();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void buildHeader();
    void buildPanel();
    void buildTabs();

    Rules& rules_;
    QLabel* hodiny_ = nullptr;
    QPushButton* command4_ = nullptr;
    forms::TabStrip* tabs_ = nullptr;
    std::unique_ptr<PlanPage> plan_;
};

} // namespace proto
