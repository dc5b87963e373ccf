"""A tray of the benchmark's own: an org.kde.StatusNotifierWatcher with a host registered, on the session bus it
is started on (a dbus-run-session of its own), so that Qt finds a tray and the program shows its icon there. It
takes the icons that register and prints each; it shows nothing. Runs until killed.

    dbus-run-session -- sh -c '/usr/bin/python3 bench/vassoio_di_prova.py & ...'
"""
from gi.repository import Gio, GLib

INTERFACCIA = '''<node><interface name="org.kde.StatusNotifierWatcher">
<method name="RegisterStatusNotifierItem"><arg type="s" direction="in"/></method>
<method name="RegisterStatusNotifierHost"><arg type="s" direction="in"/></method>
<property name="RegisteredStatusNotifierItems" type="as" access="read"/>
<property name="IsStatusNotifierHostRegistered" type="b" access="read"/>
<property name="ProtocolVersion" type="i" access="read"/>
<signal name="StatusNotifierItemRegistered"><arg type="s"/></signal>
<signal name="StatusNotifierItemUnregistered"><arg type="s"/></signal>
<signal name="StatusNotifierHostRegistered"/>
</interface></node>'''
icone = []


def chiamata(_bus, mittente, _percorso, _interfaccia, metodo, argomenti, invocazione):
    if metodo == 'RegisterStatusNotifierItem':
        icone.append(mittente)
        print('icona', mittente, argomenti.unpack()[0], flush=True)
    invocazione.return_value(None)


def proprieta(_bus, _mittente, _percorso, _interfaccia, nome):
    return {'RegisteredStatusNotifierItems': GLib.Variant('as', icone),
            'IsStatusNotifierHostRegistered': GLib.Variant('b', True),
            'ProtocolVersion': GLib.Variant('i', 0)}[nome]


nodo = Gio.DBusNodeInfo.new_for_xml(INTERFACCIA)


def preso(bus, _nome):
    bus.register_object('/StatusNotifierWatcher', nodo.interfaces[0], chiamata, proprieta, None)
    print('pronto', flush=True)


Gio.bus_own_name(Gio.BusType.SESSION, 'org.kde.StatusNotifierWatcher', Gio.BusNameOwnerFlags.NONE, preso, None,
                 None)
GLib.MainLoop().run()
