name Box
address
addresses 1:2/3
address	1:2/3
