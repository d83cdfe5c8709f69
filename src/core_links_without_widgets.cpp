// Links the whole core and nothing of the windows (see src/CMakeLists.txt);
// it is never run.
int main()
{
    return 0;
}
