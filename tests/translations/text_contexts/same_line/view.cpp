// clang-format off
int x = 1; TEXT_CONTEXT("walk::SaleView");
