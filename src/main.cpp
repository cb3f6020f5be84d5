// Entry point; start-up lives in frame/.
int main() { return 0; }
