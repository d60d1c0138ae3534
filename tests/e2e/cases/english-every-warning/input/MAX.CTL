Address	2:240/9.0
address 2:240/1.0@fidonet
address 2:240/2.0
name Slip BBS
