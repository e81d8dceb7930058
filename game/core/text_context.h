#pragma once

// The context a source file files its own player texts under, named once
// near the top of the .cpp, at file scope, after the includes:
//
//     TEXT_CONTEXT("walk::SaleView");
//
// The file's texts then carry only their Czech source: PLAYER_TEXT("...")
// and its kin in the rules, SAY("...") in the windows. They pick the
// context up from the constant this declares, which only the file itself
// sees; a file that uses them without declaring one does not compile (the
// compiler names kTextContextOfThisFile).
//
// Qt's lupdate reads neither macros nor constants, so the build hands it a
// copy of the sources in which each such call has its file's context
// spelled out (translations/text_contexts.cmake). For that copy to be
// right, the declaration is one line of its own in the .cpp, with the
// context as a plain string literal, at most one per file and never in a
// header (whose includers would otherwise file their texts under it).
#define TEXT_CONTEXT(context) [[maybe_unused]] static constexpr const char kTextContextOfThisFile[] = context
