name Testbox
Address	2:2480/55.0
