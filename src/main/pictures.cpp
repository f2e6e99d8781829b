// filled in by the application shell
