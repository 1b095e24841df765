-- The mechanics tests' own designs and deck, in the layout of "DB/UserConfiguration" (built
-- with `vandrel-content build --fixture`), over the units and equipment of UnitsParts.sql
-- beside it. A design's key is the key hash of its name, so a test names a design by its
-- name ("Gunner"). The deck "Deck" of the hero "Hero": the hero's design first, then the
-- gunner (the gun), the guard (the plate) and the brute (both).

CREATE TABLE UnitConfiguration (
    UnitConfigurationKey INTEGER PRIMARY KEY,
    UnitConfigurationName TEXT,
    UnitTypeKey INTEGER
);
CREATE TABLE DefaultUnitConfiguration (
    UnitConfigurationKey INTEGER PRIMARY KEY,
    UnitConfigurationName TEXT,
    UnitTypeKey INTEGER
);
CREATE TABLE UnitMount ( UnitConfigurationKey INTEGER, SlotKey INTEGER, EquipmentKey INTEGER );
CREATE TABLE UnitAbility ( UnitConfigurationKey INTEGER, AbilityConfigurationId INTEGER );
CREATE TABLE DeckConfiguration (
    DeckConfigurationKey INTEGER PRIMARY KEY,
    DeckConfigurationName TEXT,
    HeroKey INTEGER
);
CREATE TABLE DeckUnit ( DeckConfigurationKey INTEGER, UnitConfigurationKey INTEGER );

INSERT INTO UnitConfiguration ( UnitConfigurationKey, UnitConfigurationName, UnitTypeKey )
    VALUES
    (key('Hero'), 'Hero', key('Vuzu.Bestia')),
    (key('Gunner'), 'Gunner', key('Vuzu.Trooper')),
    (key('Guard'), 'Guard', key('Vuzu.Trooper')),
    (key('Brute'), 'Brute', key('Vuzu.Trooper'));
INSERT INTO UnitMount ( UnitConfigurationKey, SlotKey, EquipmentKey ) VALUES
    (key('Hero'), key('Arm'), key('Gun')),
    (key('Hero'), key('Back'), key('Plate')),
    (key('Gunner'), key('Arm'), key('Gun')),
    (key('Guard'), key('Back'), key('Plate')),
    (key('Brute'), key('Arm'), key('Gun')),
    (key('Brute'), key('Back'), key('Plate'));

INSERT INTO DeckConfiguration ( DeckConfigurationKey, DeckConfigurationName, HeroKey ) VALUES
    (1, 'Deck', key('Hero'));
INSERT INTO DeckUnit ( DeckConfigurationKey, UnitConfigurationKey ) VALUES
    (1, key('Hero')), (1, key('Gunner')), (1, key('Guard')), (1, key('Brute'));
