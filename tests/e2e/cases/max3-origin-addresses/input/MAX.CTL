% Maximus
name Testbox
address 2:240/1.5
address 2:240/2
address 2:240/3.7@fidonet
address 95:4711/1.0@tarnnet
address fidonet#2:240/9
