name Testbox
address 2:240/1.0
address 2:240/2.0
