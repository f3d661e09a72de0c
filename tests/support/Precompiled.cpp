// The translation unit that builds tests/support/Precompiled.h's precompiled header.
