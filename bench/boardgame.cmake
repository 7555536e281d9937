# Board game: move generation and choice of the computer player on positions
# of seeded self-play, with the shipped dictionaries.
add_project_benchmark(boardgame_bench BoardGameBench.cpp)
target_link_libraries(boardgame_bench PRIVATE boardgame_rules)
