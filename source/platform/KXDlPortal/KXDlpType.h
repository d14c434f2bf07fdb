#pragma once

// Kinds of designs the download portal offers, as bits; 0x100 asks for
// designs that may be printed in spot colour only (cover pages).
using KXDlpType = int;
