# Writes a text file into a C++ source as a function that returns it, so that the program carries
# the text inside. Called as a script: -DINPUT=<file> -DOUTPUT=<source> -DHEADER=<include>
# -DFUNCTION=<qualified name>. Bytes go as hexadecimal numbers: a string literal this long is
# beyond what the language promises to support.
file(READ ${INPUT} hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n" bytes "${bytes}")
file(WRITE ${OUTPUT}.tmp
  "// Made by the build from ${INPUT}.\n#include \"${HEADER}\"\n\n"
  "std::string_view ${FUNCTION}() {\n"
  "    static constexpr unsigned char kText[] = {\n${bytes}0x00};\n"
  "    return {reinterpret_cast<const char*>(kText), sizeof kText - 1};\n}\n")
file(COPY_FILE ${OUTPUT}.tmp ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.tmp)
