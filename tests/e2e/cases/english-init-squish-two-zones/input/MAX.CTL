Name Zwei Netze BBS
Address 2:2480/55
Address 21:1/155
