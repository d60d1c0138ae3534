% Maximus
name Testbox
address 2:240/1.0
address 2:240/2.0@fidonet
address 2:240/3.0
