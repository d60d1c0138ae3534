address 2:2480/55.0@fidonet
address 2:2480/55.1@fidonet
name Tarnkappe
