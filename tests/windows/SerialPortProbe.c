/* Lists the serial ports through the libserialport DLL, for checking that the DLL built for
   Windows loads and works: "ports N" and one "port NAME" line each; exit code 1 on an error. */
#include <libserialport.h>

#include <stdio.h>

int main(void)
{
    struct sp_port **ports = NULL;
    if (sp_list_ports(&ports) != SP_OK) {
        char *message = sp_last_error_message();
        fprintf(stderr, "sp_list_ports failed: %s\n", message ? message : "?");
        sp_free_error_message(message);
        return 1;
    }
    int count = 0;
    while (ports[count])
        ++count;
    printf("ports %d\n", count);
    for (int i = 0; i < count; ++i)
        printf("port %s\n", sp_get_port_name(ports[i]));
    sp_free_port_list(ports);
    printf("version %s\n", sp_get_package_version_string());
    return 0;
}
