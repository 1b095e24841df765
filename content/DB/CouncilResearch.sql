-- The research tree of the Council, packaged as "DB/CouncilResearch" and copied over the player's
-- copy whenever the headquarters opens. Built by `vandrel-content build`: key('Path') is the
-- key hash of a full path.
--
-- Every tab of the research screen (its "TargetType": "Technology" or one of the faction's
-- unit types) has a root research, available from the start, and successors that need it.
-- A link is written in both directions: (A, B, "Successors") and (B, A, "Predecessors").
-- Which research the player has completed is kept in the player's "DB/CouncilUserBase".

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
    ('Council.Research.Logistics', 'Enable.Research', 'Technology', 30, 1),
    ('Council.Research.Foundries', 'Enable.Research', 'Technology', 90, 2),
    ('Council.Research.Aqueducts', 'Enable.Research', 'Technology', 150, 3),
    ('Council.Research.Gladius.Drill', 'Enable.UnitSet', 'Council.Gladius', 45, 4),
    ('Council.Research.Gladius.Praetorians', 'Enable.UnitSet', 'Council.Gladius', 120, 5),
    ('Council.Research.Onager.Counterweights', 'Enable.UnitSet', 'Council.Onager', 45, 6),
    ('Council.Research.Onager.FireShot', 'Enable.UnitSet', 'Council.Onager', 120, 7),
    ('Council.Research.Scorpion.Sights', 'Enable.UnitSet', 'Council.Scorpion', 40, 8),
    ('Council.Research.Scorpion.Outriders', 'Enable.UnitSet', 'Council.Scorpion', 105, 9),
    ('Council.Research.Legion.Formations', 'Enable.UnitSet', 'Council.Legion', 29, 10),
    ('Council.Research.Legion.Testudo', 'Enable.UnitSet', 'Council.Legion', 90, 11);
INSERT INTO ResearchKey ( Hash, Name )
    SELECT key(Research), Research FROM temp.Researches ORDER BY Position;
INSERT INTO Research ( ResearchKey, ResearchTypeKey )
    SELECT key(Research), key(Type) FROM temp.Researches ORDER BY Position;

-- The links: each successor with the research it needs (the hero's second research needs
-- the first research of the technology tab too).
CREATE TEMP TABLE Links ( Research TEXT, Successor TEXT );
INSERT INTO temp.Links ( Research, Successor ) VALUES
    ('Council.Research.Logistics', 'Council.Research.Foundries'),
    ('Council.Research.Foundries', 'Council.Research.Aqueducts'),
    ('Council.Research.Gladius.Drill', 'Council.Research.Gladius.Praetorians'),
    ('Council.Research.Onager.Counterweights', 'Council.Research.Onager.FireShot'),
    ('Council.Research.Scorpion.Sights', 'Council.Research.Scorpion.Outriders'),
    ('Council.Research.Legion.Formations', 'Council.Research.Legion.Testudo'),
    ('Council.Research.Logistics', 'Council.Research.Gladius.Praetorians');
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
