# A test program compiles its files a few at a time, as one translation unit each: most
# of a test file's compile time is the test framework's headers and templates, which a
# batch then parses and instantiates once. Names a test file keeps to itself must
# therefore differ between the files of one folder.
function(vorin_unity_tests target)
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
endfunction()
