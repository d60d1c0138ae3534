Name Die Tarnkappe BBS
Address 2:2480/55
