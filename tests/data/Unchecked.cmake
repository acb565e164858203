# Run as a test for a word list that has no checker test of its own.
message(FATAL_ERROR "${LIST} is not checked: add its rules to tools/wordcheck/WordListRules.cpp "
                    "and a wordlist_ test to tests/data/CMakeLists.txt")
