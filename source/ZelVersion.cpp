// The library's version stamp: one line in a section that is not loaded, read by tools.
#ifndef ZELDB_VERSION_LINE
#error "ZELDB_VERSION_LINE must be defined by the build"
#endif

__asm__(
    ".pushsection ZelVersion,\"\",@progbits\n"
    ".ascii \"" ZELDB_VERSION_LINE
    "\\n\"\n"
    ".popsection\n");
