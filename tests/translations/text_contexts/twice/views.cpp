// Declares two different text contexts in one file.
TEXT_CONTEXT("walk::SaleView");

TEXT_CONTEXT("walk::TicketView");
