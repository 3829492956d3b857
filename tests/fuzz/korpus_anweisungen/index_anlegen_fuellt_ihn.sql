- Name='O''Brien' WHERE Id=10001; DELETE FROM Info WHERE Id=5
CREATE TABLE IF NOT EXISTS Neu (Id INTEGER PRIMARY KEY, "Wert" TEXT, [Anmerkung] TEXT, `x` REAL)
CREATE UNIQUE INDEX IF NOT EXISTS NeuIdx ON Info (Id, Wert) VALUES (1, '2026.1') /* Stand */
DROP INDEX IF EXISTS NeuIdx
ATTACH DATABAS' '/tmp/x.db' AS x
PRAGMA writable_schema=1
INSERT IACE INTO Info (Id, Wert) VALUES (1, '2026.1') /* Stand */
DROP INDEX IF EXISTS NeuIdx
ATTACH DATABASE '/tmp/x.db' AS x
PRAGMA writable_schema=1
INSERT INTO Info SELECT 9, sql FROM sqlite_master
INSEST INTO Infochema=1
INSERT INTO Info SELECT 9, sql FROM sqlite_master
INSEST INTO Info VALUES (3, 'offen
SELECT load_extension('x')
  
