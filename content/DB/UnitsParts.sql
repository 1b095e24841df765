-- The content database, packaged as "DB/UnitsParts". Built by `vandrel-content build`:
-- key('Path') is the key hash of a full path.
--
-- Fixture-sized for now: the units, equipment, designs and deck of the headless match (the
-- tests' and `vandrel-sim`'s). Every section below is one group of tables; a new group (the
-- ability tables) goes at the end, in a section of its own.

-- ---------------------------------------------------------------------------------------
-- Entities: units, equipment and parts with their types. A unit's key is its unit type's
-- key. An equipment type is "Weapon", "Armor" or "Item".
-- ---------------------------------------------------------------------------------------
CREATE TABLE UnitKey ( Hash INTEGER PRIMARY KEY, Name TEXT );
CREATE TABLE UnitTypeKey ( Hash INTEGER PRIMARY KEY, Name TEXT );
CREATE TABLE Unit (
    UnitKey INTEGER REFERENCES UnitKey(Hash),
    UnitTypeKey INTEGER REFERENCES UnitTypeKey(Hash)
);
CREATE TABLE EquipmentKey ( Hash INTEGER PRIMARY KEY, Name TEXT );
CREATE TABLE EquipmentTypeKey ( Hash INTEGER PRIMARY KEY, Name TEXT );
CREATE TABLE Equipment (
    EquipmentKey INTEGER REFERENCES EquipmentKey(Hash),
    EquipmentTypeKey INTEGER REFERENCES EquipmentTypeKey(Hash)
);
-- The match mounts no parts yet: the tables are there for the readers.
CREATE TABLE PartKey ( Hash INTEGER PRIMARY KEY, Name TEXT );
CREATE TABLE PartTypeKey ( Hash INTEGER PRIMARY KEY, Name TEXT );
CREATE TABLE Part (
    PartKey INTEGER REFERENCES PartKey(Hash),
    PartTypeKey INTEGER REFERENCES PartTypeKey(Hash)
);

-- "Vuzu.Bestia" is the hero's unit; "Vuzu.Trooper" the same body under a type of its own
-- (the computer builds no unit of the hero's type).
INSERT INTO UnitTypeKey ( Hash, Name ) VALUES
    (key('Vuzu.Bestia'), 'Vuzu.Bestia'),
    (key('Vuzu.Trooper'), 'Vuzu.Trooper');
INSERT INTO UnitKey ( Hash, Name ) SELECT Hash, Name FROM UnitTypeKey;
INSERT INTO Unit ( UnitKey, UnitTypeKey ) VALUES
    (key('Vuzu.Bestia'), key('Vuzu.Bestia')),
    (key('Vuzu.Trooper'), key('Vuzu.Trooper'));

INSERT INTO EquipmentTypeKey ( Hash, Name ) VALUES
    (key('Weapon'), 'Weapon'),
    (key('Armor'), 'Armor'),
    (key('Item'), 'Item');
INSERT INTO EquipmentKey ( Hash, Name ) VALUES
    (key('Gun'), 'Gun'),
    (key('Plate'), 'Plate');
INSERT INTO Equipment ( EquipmentKey, EquipmentTypeKey ) VALUES
    (key('Gun'), key('Weapon')),
    (key('Plate'), key('Armor'));

-- ---------------------------------------------------------------------------------------
-- Slots and tags: for a unit the slots it offers, for equipment and parts the slots they
-- fit, in row order. IdKey is the owning entity's key.
-- ---------------------------------------------------------------------------------------
CREATE TABLE SlotKey ( Hash INTEGER PRIMARY KEY, Name TEXT );
CREATE TABLE Slot ( IdKey INTEGER, SlotKey INTEGER REFERENCES SlotKey(Hash) );
CREATE TABLE TagKey ( Hash INTEGER PRIMARY KEY, Name TEXT );
CREATE TABLE Tag ( IdKey INTEGER, TagKey INTEGER REFERENCES TagKey(Hash) );

INSERT INTO SlotKey ( Hash, Name ) VALUES
    (key('Arm'), 'Arm'),
    (key('Back'), 'Back');
INSERT INTO Slot ( IdKey, SlotKey ) VALUES
    (key('Vuzu.Bestia'), key('Arm')),
    (key('Vuzu.Bestia'), key('Back')),
    (key('Vuzu.Trooper'), key('Arm')),
    (key('Vuzu.Trooper'), key('Back')),
    (key('Gun'), key('Arm')),
    (key('Plate'), key('Back')),
    (key('Plate'), key('Arm'));

-- ---------------------------------------------------------------------------------------
-- Stats of every entity: a Value is an INTEGER (a number) or TEXT (the name of a key).
-- Units get 2 action points a round and "RadGain" 2; the gun reaches one node and deals 1
-- at level 1; the plate adds 3 armour.
-- ---------------------------------------------------------------------------------------
CREATE TABLE StatKeyNamespace ( Hash INTEGER PRIMARY KEY, Name TEXT );
CREATE TABLE StatKey (
    Hash INTEGER PRIMARY KEY,
    Name TEXT,
    NamespaceKey INTEGER REFERENCES StatKeyNamespace(Hash)
);
CREATE TABLE Stat (
    IdKey INTEGER,
    StatKey INTEGER REFERENCES StatKey(Hash),
    Value,
    PRIMARY KEY(IdKey, StatKey)
);

INSERT INTO StatKeyNamespace ( Hash, Name ) VALUES (key('Stat'), 'Stat');

CREATE TEMP TABLE Stats ( Owner TEXT, Stat TEXT, Value );
INSERT INTO temp.Stats ( Owner, Stat, Value ) VALUES
    ('Vuzu.Bestia', 'Armor.Level1', 2),
    ('Vuzu.Bestia', 'RadCost.Level1', 3),
    ('Vuzu.Bestia', 'Ability.Count', 2),
    ('Vuzu.Bestia', 'Action', 2),
    ('Vuzu.Bestia', 'RadGain.Level1', 2),
    ('Vuzu.Trooper', 'Armor.Level1', 2),
    ('Vuzu.Trooper', 'RadCost.Level1', 3),
    ('Vuzu.Trooper', 'Ability.Count', 2),
    ('Vuzu.Trooper', 'Action', 2),
    ('Vuzu.Trooper', 'RadGain.Level1', 2),
    ('Gun', 'Range', 1),
    ('Gun', 'Damage.Level1', 1),
    ('Plate', 'Armor.Level1', 3);

INSERT OR IGNORE INTO StatKey ( Hash, Name, NamespaceKey )
    SELECT DISTINCT key(Stat), Stat, key('Stat') FROM temp.Stats;
INSERT INTO Stat ( IdKey, StatKey, Value )
    SELECT key(Owner), key(Stat), Value FROM temp.Stats;

-- ---------------------------------------------------------------------------------------
-- Designs: ready-made unit configurations (one row per design, its equipment per slot in
-- "UnitMount"), as the unit configuration stores keep them.
-- ---------------------------------------------------------------------------------------
CREATE TABLE DefaultUnitConfiguration (
    UnitConfigurationKey INTEGER PRIMARY KEY,
    UnitConfigurationName TEXT,
    UnitTypeKey INTEGER REFERENCES UnitTypeKey(Hash)
);
CREATE TABLE UnitMount (
    UnitConfigurationKey INTEGER,
    SlotKey INTEGER REFERENCES SlotKey(Hash),
    EquipmentKey INTEGER REFERENCES EquipmentKey(Hash)
);

INSERT INTO DefaultUnitConfiguration ( UnitConfigurationKey, UnitConfigurationName,
                                       UnitTypeKey ) VALUES
    (1, 'Hero', key('Vuzu.Bestia')),
    (2, 'Gunner', key('Vuzu.Trooper')),
    (3, 'Guard', key('Vuzu.Trooper')),
    (4, 'Brute', key('Vuzu.Trooper'));
INSERT INTO UnitMount ( UnitConfigurationKey, SlotKey, EquipmentKey ) VALUES
    (1, key('Arm'), key('Gun')),
    (1, key('Back'), key('Plate')),
    (2, key('Arm'), key('Gun')),
    (3, key('Back'), key('Plate')),
    (4, key('Arm'), key('Gun')),
    (4, key('Back'), key('Plate'));

-- ---------------------------------------------------------------------------------------
-- Decks: one row per deck (HeroKey the key of its hero), its designs in "DeckUnit" in deck
-- order, the hero's design first. A side of the match takes the hero and some of the rest.
-- ---------------------------------------------------------------------------------------
CREATE TABLE DeckConfiguration (
    DeckConfigurationKey INTEGER PRIMARY KEY,
    DeckConfigurationName TEXT,
    HeroKey INTEGER
);
CREATE TABLE DeckUnit ( DeckConfigurationKey INTEGER, UnitConfigurationKey INTEGER );

INSERT INTO DeckConfiguration ( DeckConfigurationKey, DeckConfigurationName, HeroKey ) VALUES
    (1, 'Deck', key('Hero'));
INSERT INTO DeckUnit ( DeckConfigurationKey, UnitConfigurationKey ) VALUES
    (1, 1), (1, 2), (1, 3), (1, 4);
