# Tests of hosts/tests.
