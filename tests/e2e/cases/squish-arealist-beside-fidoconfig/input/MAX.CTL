address 2:2480/55.0
