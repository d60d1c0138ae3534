address 2:240/1.0
name Testbox
