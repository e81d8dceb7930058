// Declares a context with a space where others have "::".
TEXT_CONTEXT("walk SaleView");
