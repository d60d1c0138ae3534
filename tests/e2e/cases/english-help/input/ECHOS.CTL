%
old file
