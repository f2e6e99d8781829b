namespace ro400 {}
