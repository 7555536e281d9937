# Dictionary engine: loading and checking the large word graph, lookups, and
# building concept filters from the shipped thes.dat.
add_project_benchmark(dictionary_bench DictionaryBench.cpp)
target_link_libraries(dictionary_bench PRIVATE dictionary)
