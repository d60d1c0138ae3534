address 2:2480/55.0
address 2:2480/55.1
name Tarnkappe
