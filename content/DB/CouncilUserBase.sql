-- The headquarters state of the Council as a new player starts with it, packaged as
-- "DB/CouncilUserBase" and copied to the data folder only when the player has none. Built by
-- `vandrel-content build`: key('Path') is the key hash of a full path.
--
-- "Stat" holds the balance: the owner "Base" with the stat "Rad". "Progress" keeps the
-- running timed builds (deck builds, research, the Rad income cycle), "DeckStock" the built
-- decks ready for a match and "ResearchCompleted" the completed research; a new player has
-- none of them.

CREATE TABLE StatKey ( Hash INTEGER PRIMARY KEY, Name TEXT );
CREATE TABLE Stat (
    IdKey INTEGER,
    StatKey INTEGER REFERENCES StatKey(Hash),
    Value,
    PRIMARY KEY(IdKey, StatKey)
);
-- Times are ticks of 100 ns since 0001-01-01; ProgressTypeKey is the hash of "Deck",
-- "RadGain" or "Research".
CREATE TABLE Progress (
    ProgressID INTEGER PRIMARY KEY,
    StartTime INTEGER,
    EndTime INTEGER,
    ProgressTypeKey INTEGER
);
CREATE TABLE DeckStock ( AquiredID INTEGER PRIMARY KEY, AquiredAmount INTEGER );
CREATE TABLE ResearchCompleted ( ResearchKey INTEGER );

-- The start balance.
INSERT INTO StatKey ( Hash, Name ) VALUES (key('Rad'), 'Rad');
INSERT INTO Stat ( IdKey, StatKey, Value ) VALUES (key('Base'), key('Rad'), 250);
