# Crossword solver: Solve on pattern grids with both built dictionaries, a
# seeded grid, concept keys on thes.dat, and ValidChoices on every square.
add_project_benchmark(crossword_bench CrossWordBench.cpp)
target_link_libraries(crossword_bench PRIVATE crossword_model)
