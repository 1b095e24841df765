-- The translations database, packaged as "DB/Translations". Built by
-- `vandrel-content build`: key('Path') is the key hash of a full path.
--
-- Key and Namespace are the key tables of text ids and namespaces; Language lists the
-- language tables; each language table holds one text per text id (its primary key), in
-- one namespace.

CREATE TABLE Key ( Hash INTEGER PRIMARY KEY, Name TEXT );
CREATE TABLE Namespace ( Hash INTEGER PRIMARY KEY, Name TEXT );
CREATE TABLE Language ( Name TEXT );
CREATE TABLE English (
    Id INTEGER REFERENCES Key(Hash),
    Text TEXT,
    Namespace INTEGER REFERENCES Namespace(Hash),
    PRIMARY KEY(Id)
);

INSERT INTO Language ( Name ) VALUES ('English');

-- The library's translation namespaces.
INSERT INTO Namespace ( Hash, Name ) VALUES
    (key('Unit'), 'Unit'),
    (key('Equipment'), 'Equipment'),
    (key('Ability'), 'Ability');

-- The English texts: one row per text, by namespace, text id (its full path) and text.
-- Add rows here as the game's text ids come; the statements below fill the tables.
CREATE TEMP TABLE Texts ( Namespace TEXT, Id TEXT, English TEXT );

INSERT OR IGNORE INTO Namespace ( Hash, Name )
    SELECT DISTINCT key(Namespace), Namespace FROM temp.Texts;
INSERT INTO Key ( Hash, Name )
    SELECT DISTINCT key(Id), Id FROM temp.Texts;
INSERT INTO English ( Id, Text, Namespace )
    SELECT key(Id), English, key(Namespace) FROM temp.Texts;
