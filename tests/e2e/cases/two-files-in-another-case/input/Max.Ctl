name Other
address 2:240/2.0
