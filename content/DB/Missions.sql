-- The missions of the mission map, packaged as "DB/Missions" and copied over the player's
-- copy whenever the mission map loads. Built by `vandrel-content build`: key('Path') is the
-- key hash of a full path.
--
-- A mission has a kind ("Story", "Multiplayer", "Hotseat" or "Wave"), its stats (where it
-- lies on the map, its level scene, its priority, the faction it is told for, what winning
-- gains and losing costs) and the players that take part besides the player himself, each
-- with the stats "Faction" and "DeckConfigurationKey" (the key of a deck of
-- "DB/UserConfiguration": 1 and 2 are the Council's starter decks, 3 and 4 the Vuzu's).
-- A "Hotseat" mission lists nobody: the game adds the second player at the device; a
-- "Multiplayer" mission lists nobody either: the other player comes over the network.

CREATE TABLE MissionKey ( Hash INTEGER PRIMARY KEY, Name TEXT );
CREATE TABLE MissionTypeKey ( Hash INTEGER PRIMARY KEY, Name TEXT );
CREATE TABLE PlayerTypeKey ( Hash INTEGER PRIMARY KEY, Name TEXT );
CREATE TABLE Mission (
    MissionKey INTEGER REFERENCES MissionKey(Hash),
    MissionTypeKey INTEGER REFERENCES MissionTypeKey(Hash)
);
CREATE TABLE MissionPlayer (
    PlayerId INTEGER PRIMARY KEY,
    MissionKey INTEGER REFERENCES MissionKey(Hash),
    PlayerTypeKey INTEGER REFERENCES PlayerTypeKey(Hash)
);
CREATE TABLE StatKeyNamespace ( Hash INTEGER PRIMARY KEY, Name TEXT );
CREATE TABLE StatKey (
    Hash INTEGER PRIMARY KEY,
    Name TEXT,
    NamespaceKey INTEGER REFERENCES StatKeyNamespace(Hash)
);
-- IdKey is the mission's key.
CREATE TABLE Stat (
    IdKey INTEGER REFERENCES MissionKey(Hash),
    StatKey INTEGER REFERENCES StatKey(Hash),
    Value,
    PRIMARY KEY(IdKey, StatKey)
);
-- IdKey is the PlayerId of a row of "MissionPlayer".
CREATE TABLE PlayerStat (
    IdKey INTEGER,
    StatKey INTEGER REFERENCES StatKey(Hash),
    Value,
    PRIMARY KEY(IdKey, StatKey)
);

INSERT INTO MissionTypeKey ( Hash, Name ) VALUES
    (key('Story'), 'Story'),
    (key('Multiplayer'), 'Multiplayer'),
    (key('Hotseat'), 'Hotseat'),
    (key('Wave'), 'Wave');
INSERT INTO PlayerTypeKey ( Hash, Name ) VALUES
    (key('HumanPlayerType'), 'HumanPlayerType'),
    (key('AIPlayerType'), 'AIPlayerType'),
    (key('NetworkPlayerType'), 'NetworkPlayerType');

CREATE TEMP TABLE Missions ( Mission TEXT, Kind TEXT, Position INTEGER );
INSERT INTO temp.Missions ( Mission, Kind, Position ) VALUES
    ('Mission.Story.SaltHarbour', 'Story', 1),
    ('Mission.Story.GlassFoundry', 'Story', 2),
    ('Mission.Story.SunkenSpire', 'Story', 3),
    ('Mission.Hotseat.TheArena', 'Hotseat', 4),
    ('Mission.Multiplayer.IronCrossing', 'Multiplayer', 5),
    ('Mission.Wave.NorthBreach', 'Wave', 6);
INSERT INTO MissionKey ( Hash, Name )
    SELECT key(Mission), Mission FROM temp.Missions ORDER BY Position;
INSERT INTO Mission ( MissionKey, MissionTypeKey )
    SELECT key(Mission), key(Kind) FROM temp.Missions ORDER BY Position;

-- Mission stats: the map location, the level scene, the priority, the faction and the
-- outcome ("Gain." when won, "Pain." when lost; Rad amounts and percentages are integers,
-- a research is named by its key).
CREATE TEMP TABLE Stats ( Owner TEXT, Stat TEXT, Value );
INSERT INTO temp.Stats ( Owner, Stat, Value ) VALUES
    ('Mission.Story.SaltHarbour', 'Location', 'Location.Harbour'),
    ('Mission.Story.SaltHarbour', 'LevelScene', 'Level1'),
    ('Mission.Story.SaltHarbour', 'Priority', 'Priority.Main'),
    ('Mission.Story.SaltHarbour', 'Faction', 'Council'),
    ('Mission.Story.SaltHarbour', 'Gain.Rad', 400),
    ('Mission.Story.SaltHarbour', 'Gain.Research', 'Council.Research.Logistics'),
    ('Mission.Story.SaltHarbour', 'Pain.Rad', 50),
    ('Mission.Story.GlassFoundry', 'Location', 'Location.Foundry'),
    ('Mission.Story.GlassFoundry', 'LevelScene', 'Level1'),
    ('Mission.Story.GlassFoundry', 'Priority', 'Priority.Main'),
    ('Mission.Story.GlassFoundry', 'Faction', 'Vuzu'),
    ('Mission.Story.GlassFoundry', 'Gain.Rad', 400),
    ('Mission.Story.GlassFoundry', 'Gain.Research', 'Vuzu.Research.Spawning'),
    ('Mission.Story.GlassFoundry', 'Pain.Rad', 50),
    ('Mission.Story.SunkenSpire', 'Location', 'Location.Spire'),
    ('Mission.Story.SunkenSpire', 'LevelScene', 'Level1'),
    ('Mission.Story.SunkenSpire', 'Priority', 'Priority.Side'),
    ('Mission.Story.SunkenSpire', 'Faction', 'Council'),
    ('Mission.Story.SunkenSpire', 'DetailSprite', 'Mission.Story.SunkenSpire'),
    ('Mission.Story.SunkenSpire', 'Gain.Rad', 650),
    ('Mission.Story.SunkenSpire', 'Gain.RadPercent', 5),
    ('Mission.Story.SunkenSpire', 'Pain.RadPercent', 10),
    ('Mission.Hotseat.TheArena', 'Location', 'Location.Arena'),
    ('Mission.Hotseat.TheArena', 'LevelScene', 'Level1'),
    ('Mission.Hotseat.TheArena', 'Priority', 'Priority.Side'),
    ('Mission.Hotseat.TheArena', 'Gain.Rad', 100),
    ('Mission.Multiplayer.IronCrossing', 'Location', 'Location.Crossing'),
    ('Mission.Multiplayer.IronCrossing', 'LevelScene', 'Level1'),
    ('Mission.Multiplayer.IronCrossing', 'Priority', 'Priority.Main'),
    ('Mission.Multiplayer.IronCrossing', 'Gain.Rad', 500),
    ('Mission.Multiplayer.IronCrossing', 'Pain.Rad', 100),
    ('Mission.Wave.NorthBreach', 'Location', 'Location.Breach'),
    ('Mission.Wave.NorthBreach', 'LevelScene', 'Level1'),
    ('Mission.Wave.NorthBreach', 'Priority', 'Priority.Side'),
    ('Mission.Wave.NorthBreach', 'Gain.Rad', 300),
    ('Mission.Wave.NorthBreach', 'Gain.RadPercent', 3),
    ('Mission.Wave.NorthBreach', 'Pain.Rad', 150);

-- The listed players: a computer player with its faction and deck per Story and Wave
-- mission.
CREATE TEMP TABLE Players ( Id INTEGER, Mission TEXT, Type TEXT, Faction TEXT,
                            Deck INTEGER );
INSERT INTO temp.Players ( Id, Mission, Type, Faction, Deck ) VALUES
    (1, 'Mission.Story.SaltHarbour', 'AIPlayerType', 'Vuzu', 3),
    (2, 'Mission.Story.GlassFoundry', 'AIPlayerType', 'Council', 1),
    (3, 'Mission.Story.SunkenSpire', 'AIPlayerType', 'Vuzu', 4),
    (4, 'Mission.Wave.NorthBreach', 'AIPlayerType', 'Vuzu', 4);
INSERT INTO MissionPlayer ( PlayerId, MissionKey, PlayerTypeKey )
    SELECT Id, key(Mission), key(Type) FROM temp.Players ORDER BY Id;

INSERT INTO StatKeyNamespace ( Hash, Name ) VALUES (key('Stat'), 'Stat');
CREATE TEMP TABLE PlayerStats ( Id INTEGER, Stat TEXT, Value );
INSERT INTO temp.PlayerStats ( Id, Stat, Value )
    SELECT Id, 'Faction', Faction FROM temp.Players
    UNION ALL SELECT Id, 'DeckConfigurationKey', Deck FROM temp.Players;
INSERT OR IGNORE INTO StatKey ( Hash, Name, NamespaceKey )
    SELECT DISTINCT key(Stat), Stat, key('Stat') FROM temp.Stats
    UNION SELECT DISTINCT key(Stat), Stat, key('Stat') FROM temp.PlayerStats;
INSERT INTO Stat ( IdKey, StatKey, Value ) SELECT key(Owner), key(Stat), Value FROM temp.Stats;
INSERT INTO PlayerStat ( IdKey, StatKey, Value )
    SELECT Id, key(Stat), Value FROM temp.PlayerStats ORDER BY Id;
