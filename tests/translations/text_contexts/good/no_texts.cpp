// A file without texts of its own, copied as it is, with PLAYER_TEXT("x")
// and TEXT_CONTEXT("a::B") only in a comment.
int answer() { return 42; }
