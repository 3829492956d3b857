-- Aktualisierung: eine Anweisung je Zeile
INSERT INTO Kategorie (ID, Bezeichnung, Eta) VALUES (90, 'Temp. Fuehler; Trigger 8', 0.8);
UPDATE Hersteller SET Name='O''Brien' WHERE Id=10001; DELETE FROM Info WHERE Id=5
CREATE TABLE IF NOT EXISTS Neu (Id INTEGER PRIMARY KEY, "Wert" TEXT, [Anmerkung] TEXT, `x` REAL)
CREATE UNIQUE INDEX IF NOT EXISTS NeuIdx ON Neu (Wert)
ALTER TABLE Neu ADD COLUMN Zusatz TEXT DEFAULT ''
REPLACE INTO Info (Id, Wert) VALUES (1, '2026.1') /* Stand */
DROP INDEX IF EXISTS NeuIdx
ATTACH DATABASE '/tmp/x.db' AS x
PRAGMA writable_schema=1
INSERT INTO Info SELECT 9, sql FROM sqlite_master
INSERT INTO Info VALUES (3, 'offen
SELECT load_extension('x')
  
