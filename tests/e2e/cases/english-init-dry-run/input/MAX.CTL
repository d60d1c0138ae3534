Name Probe BBS
Address 2:2480/55
