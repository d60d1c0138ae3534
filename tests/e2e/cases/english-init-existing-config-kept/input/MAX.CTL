Address 2:2480/55
