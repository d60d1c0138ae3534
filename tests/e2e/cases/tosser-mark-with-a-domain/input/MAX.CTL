name Testbox
address 2:2476/418.0@fidonet
address 39:170/418@amiganet
