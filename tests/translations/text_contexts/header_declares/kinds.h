/*
 * Declares a text context in a header.
 */
#pragma once

TEXT_CONTEXT("passengers::Kind");
