-- The research tree of the Vuzu, packaged as "DB/VuzuResearch" and copied over the player's
-- copy whenever the headquarters opens. Built by `vandrel-content build`: key('Path') is the
-- key hash of a full path.
--
-- Every tab of the research screen (its "TargetType": "Technology" or one of the faction's
-- unit types) has a root research, available from the start, and successors that need it.
-- A link is written in both directions: (A, B, "Successors") and (B, A, "Predecessors").
-- Which research the player has completed is kept in the player's "DB/VuzuUserBase".

CREATE TABLE ResearchKey ( Hash INTEGER PRIMARY KEY, Name TEXT );
CREATE TABLE ResearchTypeKey ( Hash INTEGER PRIMARY KEY, Name TEXT );
CREATE TABLE Research (
    ResearchKey INTEGER REFERENCES ResearchKey(Hash),
    ResearchTypeKey INTEGER REFERENCES ResearchTypeKey(Hash)
);
-- LinkType is the hash of "Successors" or "Predecessors".
CREATE TABLE ResearchLink (
    ResearchKey INTEGER REFERENCES ResearchKey(Hash),
    Link INTEGER REFERENCES ResearchKey(Hash),
    LinkType INTEGER
);
CREATE TABLE StatKey ( Hash INTEGER PRIMARY KEY, Name TEXT );
CREATE TABLE Stat (
    IdKey INTEGER REFERENCES ResearchKey(Hash),
    StatKey INTEGER REFERENCES StatKey(Hash),
    Value,
    PRIMARY KEY(IdKey, StatKey)
);

INSERT INTO ResearchTypeKey ( Hash, Name ) VALUES
    (key('Enable.Research'), 'Enable.Research'),
    (key('Enable.UnitSet'), 'Enable.UnitSet');

-- The research: key, type, tab, Rad cost; the card picture is named by the research's key,
-- the type icon by its type.
CREATE TEMP TABLE Researches ( Research TEXT, Type TEXT, Tab TEXT, Cost INTEGER,
                               Position INTEGER );
INSERT INTO temp.Researches ( Research, Type, Tab, Cost, Position ) VALUES
    ('Vuzu.Research.Spawning', 'Enable.Research', 'Technology', 30, 1),
    ('Vuzu.Research.Hivemind', 'Enable.Research', 'Technology', 90, 2),
    ('Vuzu.Research.DeepNests', 'Enable.Research', 'Technology', 150, 3),
    ('Vuzu.Research.Armatus.Chitin', 'Enable.UnitSet', 'Vuzu.Armatus', 45, 4),
    ('Vuzu.Research.Armatus.Broodmother', 'Enable.UnitSet', 'Vuzu.Armatus', 120, 5),
    ('Vuzu.Research.Bestia.Horns', 'Enable.UnitSet', 'Vuzu.Bestia', 45, 6),
    ('Vuzu.Research.Bestia.Stampede', 'Enable.UnitSet', 'Vuzu.Bestia', 120, 7),
    ('Vuzu.Research.Harpe.Wings', 'Enable.UnitSet', 'Vuzu.Harpe', 40, 8),
    ('Vuzu.Research.Harpe.Venom', 'Enable.UnitSet', 'Vuzu.Harpe', 105, 9),
    ('Vuzu.Research.Lectus.Swarming', 'Enable.UnitSet', 'Vuzu.Lectus', 29, 10),
    ('Vuzu.Research.Lectus.Burrowing', 'Enable.UnitSet', 'Vuzu.Lectus', 90, 11);
INSERT INTO ResearchKey ( Hash, Name )
    SELECT key(Research), Research FROM temp.Researches ORDER BY Position;
INSERT INTO Research ( ResearchKey, ResearchTypeKey )
    SELECT key(Research), key(Type) FROM temp.Researches ORDER BY Position;

-- The links: each successor with the research it needs (the hero's second research needs
-- the first research of the technology tab too).
CREATE TEMP TABLE Links ( Research TEXT, Successor TEXT );
INSERT INTO temp.Links ( Research, Successor ) VALUES
    ('Vuzu.Research.Spawning', 'Vuzu.Research.Hivemind'),
    ('Vuzu.Research.Hivemind', 'Vuzu.Research.DeepNests'),
    ('Vuzu.Research.Armatus.Chitin', 'Vuzu.Research.Armatus.Broodmother'),
    ('Vuzu.Research.Bestia.Horns', 'Vuzu.Research.Bestia.Stampede'),
    ('Vuzu.Research.Harpe.Wings', 'Vuzu.Research.Harpe.Venom'),
    ('Vuzu.Research.Lectus.Swarming', 'Vuzu.Research.Lectus.Burrowing'),
    ('Vuzu.Research.Spawning', 'Vuzu.Research.Armatus.Broodmother');
INSERT INTO ResearchLink ( ResearchKey, Link, LinkType )
    SELECT key(Research), key(Successor), key('Successors') FROM temp.Links
    UNION ALL SELECT key(Successor), key(Research), key('Predecessors') FROM temp.Links;

INSERT INTO StatKey ( Hash, Name ) VALUES
    (key('RadCost'), 'RadCost'),
    (key('TargetType'), 'TargetType'),
    (key('CraftingCardSprite'), 'CraftingCardSprite'),
    (key('Icon'), 'Icon');
INSERT INTO Stat ( IdKey, StatKey, Value )
    SELECT key(Research), key('RadCost'), Cost FROM temp.Researches
    UNION ALL SELECT key(Research), key('TargetType'), Tab FROM temp.Researches
    UNION ALL SELECT key(Research), key('CraftingCardSprite'), Research FROM temp.Researches
    UNION ALL SELECT key(Research), key('Icon'), Type FROM temp.Researches;
