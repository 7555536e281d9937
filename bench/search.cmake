# Pattern search engine: single-word anagrams with wildcards and multi-word
# anagrams over the default dictionary, in both forms.
add_project_benchmark(search_bench SearchBench.cpp)
target_link_libraries(search_bench PRIVATE dictionary)
