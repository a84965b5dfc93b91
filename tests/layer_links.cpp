// Linked with every object of a lower layer and only the libraries that layer may use: that the
// link succeeds is the check (a widget used in the units or the services fails it).
int main() {
    return 0;
}
