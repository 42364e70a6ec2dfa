# SPDX-License-Identifier: MIT
# Writes Unicode's simple case folding, the C and S entries of CaseFolding.txt, as the rows of a
# C++ table: `{code point, the code point it folds to},`, in the file's order, which is that of
# the first code point. The full (F) and Turkic (T) entries are left out.
# Usage: cmake -DINPUT=<CaseFolding.txt> -DOUTPUT=<rows file> -P CaseFolding.cmake
file(READ "${INPUT}" text)
# CMake's lists are separated by semicolons, and so are the file's fields.
string(REPLACE ";" "," text "${text}")
string(REGEX MATCH "^# CaseFolding-([^\n]*)\\.txt" version "${text}")
set(version "${CMAKE_MATCH_1}")
string(REGEX MATCHALL "\n[0-9A-F]+, [CS], [0-9A-F]+," entries "${text}")
list(LENGTH entries count)
if(NOT version OR count LESS 1000)
    message(FATAL_ERROR "${INPUT} does not look like Unicode's CaseFolding.txt")
endif()
list(JOIN entries "" rows)
string(REGEX REPLACE "\n([0-9A-F]+), [CS], ([0-9A-F]+)," "{0x\\1, 0x\\2},\n" rows "${rows}")
file(WRITE "${OUTPUT}"
     "// Made by cmake/CaseFolding.cmake from Unicode ${version}'s CaseFolding.txt: ${count} pairs.\n"
     "${rows}")
