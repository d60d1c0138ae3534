name Testbox
address 2:240/1.0
