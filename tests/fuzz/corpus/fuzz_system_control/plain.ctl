% Maximus
name Testbox
NAME  Two  Words   and more 
address 2:240/1.0
address 2:240/2.0@fidonet
Address @only-domain
address
name
address	2:240/3.0
