address 2:240/1.0
address 2:240/1.1
name Testbox
